// The fuzz targets' header donor is an executable built as they are, so it needs a main.
int main()
{
    return 0;
}
