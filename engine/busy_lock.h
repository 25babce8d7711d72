// The count of handlers at work. While it is not zero, commands from outside are refused.
#pragma once

namespace orbaxw {

int KvLock();
int KvUnlock();
bool IsKvLocked();

class CKvLock {
public:
    CKvLock() { KvLock(); }
    ~CKvLock() { KvUnlock(); }
    CKvLock(const CKvLock&) = delete;
    CKvLock& operator=(const CKvLock&) = delete;
};

}  // namespace orbaxw
