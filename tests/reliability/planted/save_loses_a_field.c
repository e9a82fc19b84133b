/* A planted fault for the negative controls, preloaded into the game (LD_PRELOAD): every write
 * into a temporary of the save file leaves out its last 5 bytes (the last star of the third
 * category and the record's end), while telling the game all was written. The crash test must
 * fail on the files it leaves. Built for the tests only. */
#define _GNU_SOURCE
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

enum { kLost = 5 };

static int is_save_temporary(int fd) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return strstr(path, "GameDataFile.bin.tmp-") != NULL;
}

ssize_t write(int fd, const void* buffer, size_t count) {
    if (count > kLost && is_save_temporary(fd)) {
        const ssize_t n = syscall(SYS_write, fd, buffer, count - kLost);
        return n < 0 ? n : (ssize_t)count;
    }
    return syscall(SYS_write, fd, buffer, count);
}
