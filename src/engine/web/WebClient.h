#pragma once

#include "base/object/Global.h"
#include "engine/web/WebRequest.h"

namespace Engine {

/// Holds the requests that are under way and completes them, as Global<WebClient>().
class WebClient final : public Object
{
public:
    WebClient();
    ~WebClient() override;

    int RequestCount() const { return static_cast<int>(_requests.size()); }
    void AbortAll();

private:
    friend class WebRequest;

    void Add(Ref<WebRequest> request) { _requests.push_back(std::move(request)); }
    void Advance();

    std::vector<Ref<WebRequest>> _requests;
};

} // namespace Engine
