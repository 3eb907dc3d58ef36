// The translation unit over which the shared precompiled headers are built.
