// platform::Buffer: a run of plain values on the heap, freed when the object goes. malloc, as the
// rest of the framework allocates: the products carry no C++ allocator. New values are zero.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace platform {

template <typename T> class Buffer {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "a buffer holds plain values only");

public:
    Buffer() = default;
    // count values, all zero; the program ends when the heap has no room, as CString's does.
    explicit Buffer(std::size_t count) {
        if (!Resize(count))
            std::abort();
    }
    ~Buffer() { std::free(m_data); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    Buffer(Buffer&& other) noexcept : m_data(other.m_data), m_count(other.m_count) {
        other.m_data = nullptr;
        other.m_count = 0;
    }
    Buffer& operator=(Buffer&& other) noexcept {
        if (this != &other) {
            std::free(m_data);
            m_data = other.m_data;
            m_count = other.m_count;
            other.m_data = nullptr;
            other.m_count = 0;
        }
        return *this;
    }

    // count values, keeping those that stay and adding zeros. False when the heap has no room:
    // the buffer is then as it was.
    bool Resize(std::size_t count) {
        if (count == 0) {
            std::free(m_data);
            m_data = nullptr;
            m_count = 0;
            return true;
        }
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            return false;
        void* moved = std::realloc(m_data, count * sizeof(T));
        if (!moved)
            return false;
        m_data = static_cast<T*>(moved);
        if (count > m_count)
            std::memset(static_cast<void*>(m_data + m_count), 0, (count - m_count) * sizeof(T));
        m_count = count;
        return true;
    }

    T* Get() { return m_data; }
    const T* Get() const { return m_data; }
    std::size_t Count() const { return m_count; }
    T& operator[](std::size_t index) { return m_data[index]; }
    const T& operator[](std::size_t index) const { return m_data[index]; }

    // The memory, for an owner that keeps it past this object (a window's data): it is then the
    // caller's, to hand back to Adopt.
    T* Release() {
        T* data = m_data;
        m_data = nullptr;
        m_count = 0;
        return data;
    }
    // Takes back memory that Release gave, count values long (null: none).
    static Buffer Adopt(T* data, std::size_t count) {
        Buffer buffer;
        buffer.m_data = data;
        buffer.m_count = data ? count : 0;
        return buffer;
    }

private:
    T* m_data = nullptr;
    std::size_t m_count = 0;
};

} // namespace platform
