/* A full disk for the crash test, preloaded into the game (LD_PRELOAD): every write to a
 * regular file fails with ENOSPC, while writes to a terminal or a pipe go through, so the
 * game's own message about the full disk can still be read. Built for the tests only. */
#define _GNU_SOURCE
#include <errno.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static int is_file(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

ssize_t write(int fd, const void* buffer, size_t count) {
    if (is_file(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    if (is_file(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_pwrite64, fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    if (is_file(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_writev, fd, parts, count);
}
