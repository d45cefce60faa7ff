#include "game/services/MainThreadQueue.h"

namespace game {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(m_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_);
        due.swap(tasks_);
    }
    // Run without the lock: a task may post, and the SDK's thread must never wait on game work.
    for (auto& task : due) task();
}

} // namespace game
