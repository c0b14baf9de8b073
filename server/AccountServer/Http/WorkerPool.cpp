/*
 * Starts a fixed number of threads and waits for them when it is destroyed.
 */
#include "AccountServer/Http/WorkerPool.h"

namespace Korvel::AccountServer {

WorkerPool::WorkerPool(std::size_t threads) : size_(threads), pool_(threads) {}

WorkerPool::~WorkerPool() { Join(); }

void WorkerPool::Join() { pool_.join(); }

}  // namespace Korvel::AccountServer
