/*
 * Prints the digits of 4071 from last to first, then counts three tries.
 */
#include <stdio.h>

int main(void)
{
    int n = 4071;
    do {
        printf("%d\n", n % 10);
        n /= 10;
    } while (n != 0);
    int tries = 0;
    do
        tries++;
    while (!(tries >= 3));
    printf("tries %d\n", tries);
    return 0;
}
