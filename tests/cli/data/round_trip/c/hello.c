/*
 * Prints one line, hello 42, from two variables declared together.
 */
#include <stdio.h>

int main(void)
{
    int a = 6, b = 7;
    printf("hello %d\n", a * b);
    return 0;
}
