#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

class OperationRunner;

// Names one claim of an OperationRunner. The operation that claimed the runner holds
// it, asks it between items whether to go on, and hands it back to release the claim;
// no other token can release that claim. Copies may be read on any thread, also after
// the runner is gone.
class OperationToken
{
public:
    OperationToken() = default;

    // False for the token of a refused claim.
    bool isValid() const { return m_id != 0; }
    // True once a stop was asked for this operation, and for good once its claim is
    // released or its runner destroyed: an operation that missed its end never goes on.
    bool isStopRequested() const;

private:
    friend class OperationRunner;

    // What the runner and its tokens share: the id of the claim held (0 while idle)
    // and the id a stop was asked for.
    struct Claim
    {
        std::atomic<quint64> current{0};
        std::atomic<quint64> stopped{0};
    };

    OperationToken(std::shared_ptr<const Claim> claim, quint64 id) : m_claim(std::move(claim)), m_id(id) {}

    std::shared_ptr<const Claim> m_claim;
    quint64 m_id = 0;
};
