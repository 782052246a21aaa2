// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_thread.h"

#include <QThread>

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
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Done done = job();
        {
            const std::lock_guard lock(mutex_);
            results_.push_back(std::move(done));
        }
        QMetaObject::invokeMethod(this, &ListThread::deliver, Qt::QueuedConnection);
    }
}

void ListThread::deliver()
{
    std::deque<Done> results;
    {
        const std::lock_guard lock(mutex_);
        results.swap(results_);
    }
    for (const Done& done : results)
        done();
}
