/* How soon a window answers, measured from another process: sends the window a window
 * manager's ping (_NET_WM_PING) and waits for the program's answer on the root window, then
 * sends the next one PERIOD_MS later, until it gets SIGINT or SIGTERM. A toolkit answers pings
 * from its event loop, so the time an answer takes is how long the program left its events
 * waiting.
 *
 *   windowping WINDOW_ID [PERIOD_MS]
 *
 * Prints on its end: "pings=N answer_max_ms=M answer_median_ms=D over_100ms=K unanswered=U".
 * With WINDOWPING_LATE set, each answer over 100 ms is told on stderr as it comes: "late T +A"
 * (T: when the ping was sent, in ms of the local time of day; A: how long its answer took).
 * Build: cc -O1 -o windowping windowping.c -lX11
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static volatile sig_atomic_t ending = 0;

static void endPinging(int signal)
{
    (void)signal;
    ending = 1;
}

static double nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

static int compareDoubles(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: windowping WINDOW_ID [PERIOD_MS]\n");
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const int period = argc > 2 ? atoi(argv[2]) : 10;
    const int tellLate = getenv("WINDOWPING_LATE") != NULL;
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "windowping: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    /* The answer goes to the root window, sent to those who watch its structure (or, as a
     * window manager does, redirect its substructure). */
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = endPinging;
    sigaction(SIGINT, &action, NULL);
    sigaction(SIGTERM, &action, NULL);

    size_t capacity = 4096, count = 0;
    double *answers = malloc(capacity * sizeof *answers);
    long serial = 0;
    int unanswered = 0;
    while (!ending) {
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)ping;
        event.xclient.data.l[1] = ++serial;
        event.xclient.data.l[2] = (long)window;
        const double sent = nowMs();
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        int answered = 0;
        while (!answered && !ending) {
            while (!answered && XPending(display)) {
                XNextEvent(display, &event);
                answered = event.type == ClientMessage && event.xclient.message_type == protocols
                    && (Atom)event.xclient.data.l[0] == ping && event.xclient.data.l[1] == serial;
            }
            if (answered)
                break;
            struct pollfd connection = { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, 100);
        }
        if (count == capacity) {
            capacity *= 2;
            answers = realloc(answers, capacity * sizeof *answers);
        }
        /* One still waiting at the end counts for as long as it waited. */
        answers[count++] = nowMs() - sent;
        if (tellLate && answers[count - 1] > 100) {
            struct timespec wall;
            clock_gettime(CLOCK_REALTIME, &wall);
            const double msOfDay = (double)(wall.tv_sec % 86400) * 1000.0 + wall.tv_nsec / 1.0e6
                - answers[count - 1];
            fprintf(stderr, "late %.0f +%.0f\n", msOfDay, answers[count - 1]);
        }
        if (!answered) {
            ++unanswered;
            break;
        }
        const struct timespec pause = { 0, period * 1000000L };
        nanosleep(&pause, NULL);
    }
    double longest = 0;
    int over = 0;
    for (size_t i = 0; i < count; ++i) {
        if (answers[i] > longest)
            longest = answers[i];
        if (answers[i] > 100)
            ++over;
    }
    qsort(answers, count, sizeof *answers, compareDoubles);
    const double median = count ? answers[count / 2] : 0;
    printf("pings=%zu answer_max_ms=%.0f answer_median_ms=%.1f over_100ms=%d unanswered=%d\n",
           count, longest, median, over, unanswered);
    XCloseDisplay(display);
    return 0;
}
