#pragma once
#include <deque>
#include <exception>

namespace veltro {

// A last-in-first-out stack whose read of an empty stack throws.
template <typename T>
class Stack {
public:
    class ReadEmptyStack : public std::exception {
    public:
        const char* what() const noexcept override { return "read empty stack"; }
    };

    void push(const T& value) { m_items.push_back(value); }
    T pop()
    {
        if (m_items.empty())
            throw ReadEmptyStack();
        T value = m_items.back();
        m_items.pop_back();
        return value;
    }
    // The oldest item, removed from the bottom.
    T popBottom()
    {
        if (m_items.empty())
            throw ReadEmptyStack();
        T value = m_items.front();
        m_items.pop_front();
        return value;
    }
    // Takes the item out wherever it stands; false when it is not held.
    bool remove(const T& value)
    {
        for (auto at = m_items.begin(); at != m_items.end(); ++at) {
            if (*at == value) {
                m_items.erase(at);
                return true;
            }
        }
        return false;
    }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    // Oldest first.
    typename std::deque<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::deque<T>::const_iterator end() const { return m_items.end(); }

private:
    std::deque<T> m_items;
};

}  // namespace veltro
