// SPDX-License-Identifier: GPL-3.0-or-later
// A thread of its own for file work that may take long while the window goes
// on: one remembered list's, which may read a large file or wait for another
// window's lock, the listing of the current file's folder, or the reading
// of its ID3v2 texts.
// Jobs run one after another, in the order given; what a job returns runs
// then on the window's thread.
#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QThread;

class ListThread : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;
    using Job = std::function<Done()>;

    explicit ListThread(QObject* parent = nullptr);
    // Lets the running job end and drops the others with their results.
    ~ListThread() override;

    // job must not throw, and may touch only what no other thread changes.
    void run(Job job);

protected:
    bool event(QEvent* event) override;

private:
    void work();

    QThread* thread_;
    // Jobs and results cross between the threads only under this lock.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Done> results_;
    bool stopping_ = false;
    bool stopped_ = false;
};
