/*
 * Prints 10! as 3628800, then the Fibonacci numbers from 0 to 34, both computed by recursion.
 */
#include <stdio.h>

int fact(int n);
int fib(int n);

int main(void)
{
    printf("%d\n", fact(10));
    for (int i = 0; i < 10; i++)
        printf("%d ", fib(i));
    printf("\n");
    return 0;
}

int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}

int fib(int n)
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}
