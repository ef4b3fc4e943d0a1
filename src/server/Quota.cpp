#include "server/Quota.h"

namespace GameServer {

Quota::Verdict Quota::Check(const std::string& caller, int64_t amount) const
{
    if (amount <= 0) {
        return Verdict::FITS;
    }
    const auto kept = _byCaller.find(caller);
    if (kept == _byCaller.end() && std::ssize(_byCaller) >= _bounds.callers) {
        return Verdict::TOO_MANY_CALLERS;
    }
    const int64_t ofOne = kept == _byCaller.end() ? 0 : kept->second;
    if (amount > _bounds.ofOne - ofOne) {
        return Verdict::TOO_MUCH_OF_ONE;
    }
    if (amount > _bounds.inAll - _inAll) {
        return Verdict::TOO_MUCH_IN_ALL;
    }
    return Verdict::FITS;
}

void Quota::Take(const std::string& caller, int64_t amount)
{
    if (amount <= 0) {
        return;
    }
    _byCaller[caller] += amount;
    _inAll += amount;
}

void Quota::Release(const std::string& caller, int64_t amount)
{
    const auto kept = _byCaller.find(caller);
    if (kept == _byCaller.end()) {
        return;
    }
    const int64_t released = std::min(amount, kept->second);
    kept->second -= released;
    _inAll -= released;
    if (kept->second == 0) {
        _byCaller.erase(kept);
    }
}

} // namespace GameServer
