/*
 * Prints the squares of 5 down to 1, computed by a macro.
 */
#include <stdio.h>
#define SIZE 5
/* Without the inner parentheses SQUARE(i + 1) would become i + 1 * i + 1. */
#define SQUARE(x) ((x) * (x))

int main(void)
{
    int values[SIZE];
    for (int i = 0; i < SIZE; i++)
        values[i] = SQUARE(i + 1);
    for (int i = SIZE - 1; i >= 0; i--)
        printf("%d ", values[i]);
    printf("\n");
    return 0;
}
