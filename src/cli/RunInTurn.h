#pragma once
// Runs the tasks 0 .. count - 1 in their order, up to threads of them at once,
// each task on the first thread that is free. Once stop is requested no
// further task is started; the tasks that run are left to stop themselves.
// Returns when every task started has returned. With one thread, the tasks
// run on the calling thread.
#include "engine/CancelRequest.h"

#include <cstddef>
#include <functional>

void RunInTurn(std::size_t count, std::size_t threads, const CancelRequest& stop,
               const std::function<void(std::size_t)>& task);
