/* Starts a program and prints how long it took until its first top-level window was
 * first painted on the X server, and the program's peak resident memory by then:
 *     firstpaint PROGRAM [ARGS...]   ->   "<milliseconds> <peak RSS in KiB>"
 * "Painted" is the first damage the X server reports inside the window's area after the
 * window is mapped, so it counts what the program drew, not when it thought it drew. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long peak_rss_kib(pid_t pid)
{
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window shown = 0;
    int x = 0, y = 0, w = 0, h = 0;
    double painted = -1;
    const int fd = ConnectionNumber(dpy);
    while (painted < 0 && now_ms() - start < 20000) {
        if (!XPending(dpy)) {
            fd_set in;
            FD_ZERO(&in);
            FD_SET(fd, &in);
            struct timeval wait = {0, 100000};
            select(fd + 1, &in, NULL, NULL, &wait);
            if (waitpid(pid, NULL, WNOHANG) == pid) {
                fprintf(stderr, "firstpaint: %s ended before it painted\n", argv[1]);
                return 1;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapNotify && !shown && !e.xmap.override_redirect) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, e.xmap.window, &a)) {
                shown = e.xmap.window;
                x = a.x, y = a.y, w = a.width, h = a.height;
            }
        } else if (e.type == damageEvent + XDamageNotify && shown) {
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&e;
            const XRectangle* r = &d->area;
            if (r->x < x + w && r->x + r->width > x && r->y < y + h && r->y + r->height > y)
                painted = now_ms();
        }
    }
    const long rss = peak_rss_kib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (painted < 0) {
        fprintf(stderr, "firstpaint: no paint of %s within 20 s\n", argv[1]);
        return 1;
    }
    printf("%.1f %ld\n", painted - start, rss);
    return 0;
}
