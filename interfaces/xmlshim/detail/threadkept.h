#pragma once
// One object of a thread, made on its first use and destroyed with the thread's own objects.

namespace xmlshim::detail {

template <class T>
class ThreadKept
{
public:
    // Null once the thread's objects are being destroyed: a caller then (a document held by a
    // static, a load made by a static's destructor) does without it.
    static T* get()
    {
        thread_local bool ended = false;
        if (ended)
            return nullptr;
        thread_local Holder holder(ended);
        return &holder.value;
    }

private:
    struct Holder {
        explicit Holder(bool& ended) : ended(ended) {}
        ~Holder() { ended = true; }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        bool& ended;
        T value;
    };
};

}  // namespace xmlshim::detail
