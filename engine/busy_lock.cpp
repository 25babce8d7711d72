/*
 * Keeps one count for the whole process, raised by locking and lowered by unlocking.
 */
#include "engine/busy_lock.h"

namespace orbaxw {
namespace {

int busyCount = 0;

}  // namespace

int KvLock() {
    return ++busyCount;
}

int KvUnlock() {
    return --busyCount;
}

bool IsKvLocked() {
    return busyCount != 0;
}

}  // namespace orbaxw
