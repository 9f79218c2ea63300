/*
 * Numbers the requests as they arrive and looks up a fault for each before it passes the request
 * on. The client's thread and the test share the list, the faults and the hold under one mutex.
 */
#include "Support/FaultyTransport.h"

#include <algorithm>
#include <utility>

namespace salita {

void FaultyTransport::Inject(Fault fault, int nth) {
    const std::scoped_lock lock(mutex);
    // Counted from what has arrived: after 3 requests, an `nth` of 2 marks number 5.
    faults[requests.size() + nth] = fault;
}

void FaultyTransport::InjectAlways(Fault fault) {
    const std::scoped_lock lock(mutex);
    standingFault = fault;
}

void FaultyTransport::Release() {
    const std::scoped_lock lock(mutex);
    if (std::exchange(isHeld, false)) return released.notify_all();
    // The client's thread may not have come to the request yet, so the hold that it would meet is lifted.
    const auto isAHoldToCome = [&](const auto& fault) {
        return fault.first > requests.size() && fault.second == Fault::Hold;
    };
    if (const auto hold = std::ranges::find_if(faults, isAHoldToCome); hold != faults.end()) hold->second = Fault::None;
}

std::vector<Request> FaultyTransport::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

bool FaultyTransport::IsHeld() const {
    const std::scoped_lock lock(mutex);
    return isHeld;
}

Response FaultyTransport::Exchange(const Request& request, compat::stop_token giveUp) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The request is already in the list, so the size is its own number, starting at 1.
    const auto chosen = faults.find(requests.size());
    Fault fault = chosen == faults.end() ? standingFault : chosen->second;
    if (fault == Fault::Hold) {
        isHeld = true;
        // The wait ends with false when the client gives up first, and the request then counts as
        // lost.
        fault = released.wait(lock, giveUp, [this] { return !isHeld; }) ? Fault::None : Fault::Drop;
        isHeld = false;
    }
    // The school may take its time, and `Inject` or `Release` must not block meanwhile.
    lock.unlock();

    if (fault == Fault::None) return Forward(request, giveUp);
    if (fault == Fault::Fail) return Response::Failure(CloudError::Unavailable, "The school cannot be reached.");
    if (fault == Fault::DropAnswer) Forward(request, giveUp);
    return Response::Failure(CloudError::TimedOut, "The school did not answer in time.");
}

Response FaultyTransport::Forward(const Request& request, compat::stop_token giveUp) {
    return school ? school->Exchange(request, giveUp) : Response();
}

}  // namespace salita
