#pragma once
// MainThreadQueue: work handed from another thread (the advert SDK's callbacks) to the main
// thread, run there in the order it was posted.
//
//   post(task)   from any thread
//   drain()      on the main thread: runs what was posted before the call; what those tasks
//                post waits for the next drain

#include <functional>
#include <mutex>
#include <vector>

namespace game {

class MainThreadQueue {
public:
    void post(std::function<void()> task);
    void drain();

private:
    std::mutex m_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace game
