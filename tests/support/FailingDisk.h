#pragma once
// A disk that fails, for tests: while a FailingDisk lives, SQLite reaches the
// files through it, and once armed it lets a given number of changes through
// (writes, flushes, truncations and deletions of files) and refuses every
// later one with an I/O error, as a full disk or a dying device would. Reads
// always work. Healing it lets everything through again, so the next open
// finds the file as a crash at that moment would have left it.
//
// One at a time per process; it stands in as SQLite's default while it lives.
#include <sqlite3.h>

#include <stdexcept>

class FailingDisk
{
public:
    FailingDisk()
    {
        real_ = sqlite3_vfs_find(nullptr);
        if (real_ == nullptr) throw std::runtime_error("no SQLite file system to wrap");
        vfs_.iVersion = 2;
        vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "failing-disk";
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
            FailingDisk& disk = Of(v);
            return disk.Allow() ? disk.real_->xDelete(disk.real_, name, syncDir) : SQLITE_IOERR_DELETE;
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Real(v)->xFullPathname(Real(v), name, size, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int size, char* out) { Real(v)->xDlError(Real(v), size, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* handle, const char* name) {
            return Real(v)->xDlSym(Real(v), handle, name);
        };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* handle) { Real(v)->xDlClose(Real(v), handle); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int size, char* out) { return Real(v)->xRandomness(Real(v), size, out); };
        vfs_.xSleep = [](sqlite3_vfs* v, int micro) { return Real(v)->xSleep(Real(v), micro); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
            return Real(v)->xGetLastError(Real(v), size, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return Real(v)->xCurrentTimeInt64(Real(v), out);
        };
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot register the failing disk");
    }
    ~FailingDisk()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Lets the next `changes` changes through and refuses every one after them.
    void FailAfter(int changes)
    {
        allowed_ = changes;
        armed_ = true;
        refused_ = 0;
    }
    void Heal() { armed_ = false; }
    // How many changes were refused since the last FailAfter.
    int Refused() const { return refused_; }

private:
    struct ShimFile
    {
        sqlite3_file base;
        FailingDisk* disk;
        sqlite3_file* real;
    };

    static FailingDisk& Of(sqlite3_vfs* v) { return *static_cast<FailingDisk*>(v->pAppData); }
    static sqlite3_vfs* Real(sqlite3_vfs* v) { return Of(v).real_; }
    static ShimFile& Shim(sqlite3_file* f) { return *reinterpret_cast<ShimFile*>(f); }
    static sqlite3_file* RealFile(sqlite3_file* f) { return Shim(f).real; }
    static const sqlite3_io_methods& RealMethods(sqlite3_file* f) { return *RealFile(f)->pMethods; }

    bool Allow()
    {
        if (!armed_) return true;
        if (allowed_ > 0) {
            --allowed_;
            return true;
        }
        ++refused_;
        return false;
    }

    static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        FailingDisk& disk = Of(v);
        ShimFile& shim = Shim(file);
        shim.disk = &disk;
        shim.real = reinterpret_cast<sqlite3_file*>(&shim + 1);
        const int rc = disk.real_->xOpen(disk.real_, name, shim.real, flags, outFlags);
        shim.base.pMethods = shim.real->pMethods != nullptr ? &Methods : nullptr;
        return rc;
    }

    // Defined below the class: its functions reach into the finished class.
    static const sqlite3_io_methods Methods;

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    int allowed_ = 0;
    bool armed_ = false;
    int refused_ = 0;
};

inline const sqlite3_io_methods FailingDisk::Methods = {
    3,
    [](sqlite3_file* f) {
        const int rc = RealMethods(f).xClose(RealFile(f));
        f->pMethods = nullptr;
        return rc;
    },
    [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
        return RealMethods(f).xRead(RealFile(f), out, amount, offset);
    },
    [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return Shim(f).disk->Allow() ? RealMethods(f).xWrite(RealFile(f), data, amount, offset) : SQLITE_IOERR_WRITE;
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        return Shim(f).disk->Allow() ? RealMethods(f).xTruncate(RealFile(f), size) : SQLITE_IOERR_TRUNCATE;
    },
    [](sqlite3_file* f, int flags) {
        return Shim(f).disk->Allow() ? RealMethods(f).xSync(RealFile(f), flags) : SQLITE_IOERR_FSYNC;
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(RealFile(f), size); },
    [](sqlite3_file* f, int level) { return RealMethods(f).xLock(RealFile(f), level); },
    [](sqlite3_file* f, int level) { return RealMethods(f).xUnlock(RealFile(f), level); },
    [](sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(RealFile(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(RealFile(f), op, arg); },
    [](sqlite3_file* f) { return RealMethods(f).xSectorSize(RealFile(f)); },
    [](sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(RealFile(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return RealMethods(f).xShmMap(RealFile(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return RealMethods(f).xShmLock(RealFile(f), offset, n, flags); },
    [](sqlite3_file* f) { RealMethods(f).xShmBarrier(RealFile(f)); },
    [](sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(RealFile(f), deleteFlag); },
    // No memory-mapped reads: every read goes through xRead.
    [](sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    },
    [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};
