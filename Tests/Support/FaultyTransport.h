#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "Cloud/Model/Transport.h"

namespace salita {

/// Wraps a transport to fail, drop or hold back chosen requests, and records what went through. Nothing here waits
/// in real time: `CloudClient::WaitUntilIdle` returns at once while a request is held.
class FaultyTransport : public Transport {
public:
    enum class Fault {
        None,
        Fail,        // the school is unreachable
        Drop,        // the request is lost, and reported as timed out
        DropAnswer,  // the school carries it out, but the client is told that it timed out
        Hold,        // it waits for `Release`, or for the client's time-out
    };

    /// Without a school to wrap, every request that has no fault succeeds and finds nothing.
    explicit FaultyTransport(std::unique_ptr<Transport> school = nullptr) : school(std::move(school)) {}

    /// For the `nth` request that arrives from now on; 1 is the next.
    void Inject(Fault fault, int nth = 1);

    /// For every request from now on. `Fault::None` ends it.
    void InjectAlways(Fault fault);

    /// Lets the held request go on to the school. When none has been held yet, the next one to be held is not.
    void Release();

    std::vector<Request> Requests() const;

    Response Exchange(const Request& request, compat::stop_token giveUp) override;
    CloudStatus CheckDependencies() override { return school ? school->CheckDependencies() : CloudStatus(); }
    std::string SignUpAddress() override { return school ? school->SignUpAddress() : ""; }
    std::optional<DemoAccount> FindDemoAccount() override { return school ? school->FindDemoAccount() : std::nullopt; }
    bool IsHeld() const override;

private:
    Response Forward(const Request& request, compat::stop_token giveUp);

    const std::unique_ptr<Transport> school;
    mutable std::mutex mutex;
    std::condition_variable_any released;
    std::vector<Request> requests;
    std::map<std::size_t, Fault> faults;  // by the count of requests at their arrival
    Fault standingFault = Fault::None;
    bool isHeld = false;
};

}  // namespace salita
