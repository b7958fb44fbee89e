/*
 * Decides from the shared atomics whether an operation must stop; a default-constructed token
 * always reads as stopped.
 */
#include "framework/OperationToken.h"

bool OperationToken::isStopRequested() const
{
    return !m_claim || m_claim->current.load() != m_id || m_claim->stopped.load() == m_id;
}
