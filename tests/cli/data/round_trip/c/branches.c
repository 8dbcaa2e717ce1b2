/*
 * Runs -4, 0, 7 and 1000 through an else-if chain, so each of its four branches prints once.
 */
#include <stdio.h>

int classify(int n);

int main(void)
{
    classify(-4);
    classify(0);
    classify(7);
    classify(1000);
    return 0;
}

int classify(int n)
{
    if (n < 0) {
        puts("negative");
    } else if (n == 0) {
        puts("zero");
    } else if ((n < 100)) {
        printf("small %d\n", n);
    } else
        puts("large");
    return 0;
}
