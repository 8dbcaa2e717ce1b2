/* A program with comments. */
#include <stdio.h>

int twice(int x);

/* The program.
 * It prints three lines. */
int main(void)
{
    // every value
    for (int v = 1; v <= 3; v++)
        twice(v); /* the call */
    return 0;
}

// Doubles a number
// and prints it.
int twice(int x)
{
    printf("%d\n", x * 2);
    return 0;
}
