#pragma once

// Runs a step that must not block (a read of a FIFO, say). When it has not
// returned within the given seconds the test program stops with a message,
// rather than hang until the test runner gives up on it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

inline void ZonderVastlopen(const std::function<void()>& stap, int seconden = 10)
{
    std::mutex slot;
    std::condition_variable klaar;
    bool gedaan = false;
    std::thread wachter([&] {
        std::unique_lock<std::mutex> wacht(slot);
        if (!klaar.wait_for(wacht, std::chrono::seconds(seconden), [&] { return gedaan; })) {
            std::fprintf(stderr, "Vastgelopen: de stap liep na %d seconden nog\n", seconden);
            std::abort();
        }
    });
    stap();
    {
        std::lock_guard<std::mutex> vast(slot);
        gedaan = true;
    }
    klaar.notify_one();
    wachter.join();
}
