// The ports of dataflow blocks: views of a ring of items, singly and in buses.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace Telvora {

/// A ring over memory that belongs to whoever set it. The two ports of a connection view the same
/// memory. Items are counted from the current index; no operation checks an item index, which must
/// stay below the size.
class CircularBufferBase {
public:
    virtual ~CircularBufferBase() = default;

    /// Copies items between two plain arrays.
    virtual void Copy(const void* pSource, void* pDestination, std::size_t iNumberItems) const = 0;
    /// Copies items into another ring of the same item type; the two may wrap at different points.
    virtual void Copy(std::size_t iFrom, CircularBufferBase* pDestination, std::size_t iTo,
                      std::size_t iNumberItems) const = 0;
    /// Sets items to zero and returns true. A number's zero needs no reference item.
    virtual bool Zero(std::size_t iStart, std::size_t iNumberItems, void* pReference) = 0;
    /// Returns new item memory, which the caller owns and frees with DeallocateMemory.
    virtual void* AllocateMemory(std::size_t iNumberItems) = 0;
    /// Frees the given memory or, given null, frees and detaches the buffer's own.
    virtual void DeallocateMemory(void* pBuffer) = 0;

    void SetBuffer(void* pBuffer, std::size_t iNumberItems, std::size_t iAdvanceRate,
                   std::size_t iStartLocation)
    {
        m_pBuffer = pBuffer;
        m_iSize = iNumberItems;
        m_iRate = iAdvanceRate;
        m_iCurrent = iStartLocation;
    }

    /// Sets the items per firing, and raises the history depth to hold them.
    void SetRate(std::size_t iRate)
    {
        m_iRate = iRate;
        m_iHistoryDepth = std::max(m_iHistoryDepth, iRate);
    }

    /// The position of an item in the memory.
    std::size_t IndexAt(std::size_t iIndex) const
    {
        if (iIndex == 0)
            return m_iCurrent;
        const std::size_t position = m_iCurrent + iIndex;
        return position < m_iSize ? position : position - m_iSize;
    }

    /// Moves item 0 forward by the rate.
    void Advance() { m_iCurrent = IndexAt(m_iRate); }

    std::size_t GetRate() const { return m_iRate; }
    void SetHistoryDepth(std::size_t iHistoryDepth) { m_iHistoryDepth = iHistoryDepth; }
    std::size_t GetHistoryDepth() const { return m_iHistoryDepth; }
    std::size_t GetSizeOf() const { return m_iSizeOf; }
    std::size_t GetSize() const { return m_iSize; }
    std::size_t GetCurrentIndex() const { return m_iCurrent; }
    void* GetBufferMemory() const { return m_pBuffer; }
    bool IsConnected() const { return m_bIsConnected; }
    void SetConnected(bool bIsConnected) { m_bIsConnected = bIsConnected; }
    bool GetContiguousProperty() const { return m_bContiguousBuffer; }
    void SetContiguousProperty(bool bContiguous) { m_bContiguousBuffer = bContiguous; }

    /// The address of an item.
    void* GetPointer(std::size_t iIndex) const
    {
        return static_cast<std::byte*>(m_pBuffer) + IndexAt(iIndex) * m_iSizeOf;
    }
    const void* GetReadPtr() const { return GetPointer(0); }
    void* GetWritePtr() { return GetPointer(0); }

    /// Writes the items of one firing from a plain array, starting at item 0.
    void Write(const void* pItems);
    /// Rewinds the ring and sets every item to zero.
    void Initialize();
    /// Moves the ring to other memory of the caller's, with item 0 at its start. The items that fit
    /// are carried over when asked for; all others are zero.
    void ResizeMemory(std::size_t iNumberItems, bool bKeepItems, void* pBuffer);

protected:
    explicit CircularBufferBase(std::size_t iSizeOf) : m_iSizeOf(iSizeOf) {}

    std::size_t m_iRate = 1;         ///< Items consumed or produced per firing.
    std::size_t m_iHistoryDepth = 1; ///< Items that must stay readable.
    bool m_bContiguousBuffer = false;
    std::size_t m_iSizeOf;      ///< Bytes per item.
    std::size_t m_iCurrent = 0; ///< Position of item 0 in the memory.
    void* m_pBuffer = nullptr;
    std::size_t m_iSize = 0; ///< Items in the memory.
    bool m_bIsConnected = true;
};

template <typename T>
class CircularBuffer : public CircularBufferBase {
public:
    CircularBuffer() : CircularBufferBase(sizeof(T)) {}

    T& operator[](std::size_t iIndex) { return Items()[IndexAt(iIndex)]; }
    const T& operator[](std::size_t iIndex) const { return Items()[IndexAt(iIndex)]; }

    void Copy(const void* pSource, void* pDestination, std::size_t iNumberItems) const override
    {
        std::copy_n(static_cast<const T*>(pSource), iNumberItems, static_cast<T*>(pDestination));
    }

    void Copy(std::size_t iFrom, CircularBufferBase* pDestination, std::size_t iTo,
              std::size_t iNumberItems) const override
    {
        T* const target = static_cast<T*>(pDestination->GetBufferMemory());
        const std::size_t targetSize = pDestination->GetSize();
        std::size_t from = IndexAt(iFrom);
        std::size_t to = pDestination->IndexAt(iTo);
        if (iNumberItems == 1) {
            target[to] = Items()[from];
            return;
        }
        while (iNumberItems > 0) {
            const std::size_t chunk = std::min({iNumberItems, m_iSize - from, targetSize - to});
            Copy(Items() + from, target + to, chunk);
            from = from + chunk == m_iSize ? 0 : from + chunk;
            to = to + chunk == targetSize ? 0 : to + chunk;
            iNumberItems -= chunk;
        }
    }

    /// Copies items out of the ring into a plain array.
    void Copy(std::size_t iFrom, T* pDestination, std::size_t iNumberItems) const
    {
        for (std::size_t i = 0; i < iNumberItems; ++i)
            pDestination[i] = (*this)[iFrom + i];
    }

    /// Copies items from a plain array into the ring.
    void CopyFrom(std::size_t iTo, const T* pSource, std::size_t iNumberItems)
    {
        for (std::size_t i = 0; i < iNumberItems; ++i)
            (*this)[iTo + i] = pSource[i];
    }

    bool Zero(std::size_t iStart, std::size_t iNumberItems, void* /*pReference*/) override
    {
        for (std::size_t i = 0; i < iNumberItems; ++i)
            (*this)[iStart + i] = T{};
        return true;
    }

    void* AllocateMemory(std::size_t iNumberItems) override { return new T[iNumberItems]; }

    void DeallocateMemory(void* pBuffer) override
    {
        if (pBuffer) {
            delete[] static_cast<T*>(pBuffer);
            return;
        }
        delete[] Items();
        SetBuffer(nullptr, 0, m_iRate, 0);
    }

private:
    T* Items() const { return static_cast<T*>(m_pBuffer); }
};

/// The ports of a block that takes any number of connections.
class CircularBufferBus {
public:
    /// Replaces the buffers with iSize fresh ones, unless the bus has that size already.
    virtual void Initialize(std::size_t iSize) = 0;
    virtual ~CircularBufferBus() = default;
    /// The index is not checked.
    virtual CircularBufferBase* Get(std::size_t iIndex) = 0;

    std::size_t GetSize() const { return m_iSize; }

protected:
    std::size_t m_iSize = 0;
};

template <typename Buffer>
class CircularBufferBusT : public CircularBufferBus {
public:
    void Initialize(std::size_t iSize) override
    {
        if (iSize == m_iSize)
            return;
        m_pCirBufBus = iSize == 0 ? nullptr : std::make_unique<Buffer[]>(iSize);
        m_iSize = iSize;
    }

    CircularBufferBase* Get(std::size_t iIndex) override { return &m_pCirBufBus[iIndex]; }

    Buffer& operator[](std::size_t iIndex) { return m_pCirBufBus[iIndex]; }
    const Buffer& operator[](std::size_t iIndex) const { return m_pCirBufBus[iIndex]; }

    Buffer* begin() { return m_pCirBufBus.get(); }
    Buffer* end() { return begin() + m_iSize; }

private:
    std::unique_ptr<Buffer[]> m_pCirBufBus;
};

} // namespace Telvora
