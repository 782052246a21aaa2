// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <mutex>

namespace {

const auto kResultsEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Qt guards its queue of posted events with a lock that ThreadSanitizer
// cannot see into: two of these threads posting at once would look like a
// race to it, so they post one at a time under a lock it sees.
std::mutex& postingLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

ListThread::ListThread(QObject* parent) : QObject(parent), thread_(QThread::create([this] { work(); }))
{
    thread_->setObjectName(QStringLiteral("list file"));
    thread_->start();
}

ListThread::~ListThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    // The thread's last touch of this object, told under the lock, where
    // ThreadSanitizer sees it as QThread::wait() alone would not show it.
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopped_; });
    }
    thread_->wait();
    delete thread_;
}

void ListThread::run(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ListThread::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                stopped_ = true;
                wake_.notify_all();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Done done = job();
        QEvent* ready = nullptr;
        {
            // Results and the plain event that says so are made under the
            // lock, where ThreadSanitizer sees them cross to the window.
            const std::lock_guard lock(mutex_);
            results_.push_back(std::move(done));
            ready = new QEvent(kResultsEvent);
        }
        const std::lock_guard posting(postingLock());
        QCoreApplication::postEvent(this, ready);
    }
}

bool ListThread::event(QEvent* event)
{
    std::unique_lock lock(mutex_);
    if (event->type() != kResultsEvent) {
        lock.unlock();
        return QObject::event(event);
    }
    std::deque<Done> results;
    results.swap(results_);
    lock.unlock();
    for (const Done& done : results)
        done();
    return true;
}
