/*
 * Counts to 5 with a backward goto, then leaves two nested loops at the first product of 42, 6 *
 * 7, as found 67.
 */
#include <stdio.h>

int main(void)
{
    int i = 0;
again:
    i++;
    if (i < 5)
        goto again;
    printf("%d\n", i);
    int found = -1;
    for (int a = 0; a < 10; a++) {
        for (int b = 0; b < 10; b++) {
            if (a * b == 42) {
                found = a * 10 + b;
                goto done;
            }
        }
    }
done:
    printf("found %d\n", found);
    return 0;
}
