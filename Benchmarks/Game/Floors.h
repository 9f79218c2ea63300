#pragma once

#include <functional>
#include <string>
#include <vector>

namespace salita {

/// Milliseconds, one for each of several runs.
struct Timings {
    std::vector<double> samples;

    void Time(const std::function<void()>& work);
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
};

/// Frames of a 720p window that is only cleared and covered four times with a see-through picture.
Timings TimeCoveredFrames(int frames);

/// Runs a program up to its first picture, and returns its peak memory in MiB.
double RunToFirstPicture(std::vector<std::string> command);

/// Of this process, in MiB: "VmRSS" now, "VmHWM" at its peak.
double OwnMemory(const std::string& kind);

}  // namespace salita
