/*
 * Stores, clears and relocates the items of a ring buffer, copying them one by one through
 * GetPointer because a run may wrap past the end of the memory.
 */
#include "Stelvane/CircularBuffer.h"

#include <complex>

namespace Telvora {

void CircularBufferBase::Write(const void* pItems)
{
    for (std::size_t i = 0; i < m_iRate; ++i)
        Copy(static_cast<const std::byte*>(pItems) + i * m_iSizeOf, GetPointer(i), 1);
}

void CircularBufferBase::Initialize()
{
    m_iCurrent = 0;
    Zero(0, m_iSize, nullptr);
}

void CircularBufferBase::ResizeMemory(std::size_t iNumberItems, bool bKeepItems, void* pBuffer)
{
    // The copy must precede SetBuffer, after which GetPointer no longer reaches the old items.
    // Growing from 4 to 6 keeps 4 and zeroes 2.
    const std::size_t kept = bKeepItems ? std::min(m_iSize, iNumberItems) : 0;
    for (std::size_t i = 0; i < kept; ++i)
        Copy(GetPointer(i), static_cast<std::byte*>(pBuffer) + i * m_iSizeOf, 1);
    SetBuffer(pBuffer, iNumberItems, m_iRate, 0);
    Zero(kept, iNumberItems - kept, nullptr);
}

template class CircularBuffer<int>;
template class CircularBuffer<double>;
template class CircularBuffer<std::complex<double>>;
template class CircularBufferBusT<CircularBuffer<int>>;
template class CircularBufferBusT<CircularBuffer<double>>;

} // namespace Telvora
