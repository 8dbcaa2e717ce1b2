/*
 * Sums the numbers from 1 to 10 not divisible by three and prints 37 11.
 */
#include <stdio.h>

int main(void)
{
    int total = 0;
    int i = 0;
    while (1) {
        i++;
        if (i % 3 == 0)
            continue;
        if (i > 10)
            break;
        total += i;
    }
    printf("%d %d\n", total, i);
    return 0;
}
