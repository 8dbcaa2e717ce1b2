/*
 * Prints three names with their values, then total 356.75, using an initializer and a call spread
 * over several lines.
 */
#include <stdio.h>

int main(void)
{
    const char *names[] = {
        "alpha",
        "beta",
        "gamma",
    };
    double values[] = {1.5, 22.25, 333.0};
    double total = 0;
    for (int i = 0; i < 3; i++) {
        printf("%8s: %5.1f\n",
               names[i],
               values[i]);
        total += values[i];
    }
    printf("total %.2f\n", total);
    return 0;
}
