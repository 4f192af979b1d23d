#pragma once

#include <QByteArray>

#include <chrono>
#include <future>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

// Runs `appel` on a thread of its own and tells whether it ended within `delai`, as a call that
// never opens the named pipe `tube` does at once. A call still running by then is taken to wait
// on the pipe: the pipe's other end is opened and closed until the call ends (reading nothing),
// so that a failing test still ends, and the result is false.
template <typename Appel>
bool finitSansAttendreLeTube(const QByteArray& tube, Appel appel,
                             std::chrono::seconds delai = std::chrono::seconds(60)) {
    auto fin = std::async(std::launch::async, std::move(appel));
    if (fin.wait_for(delai) == std::future_status::ready)
        return true;
    while (fin.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(tube.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    return false;
}
