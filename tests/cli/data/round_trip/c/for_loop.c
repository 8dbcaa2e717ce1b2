/*
 * Prints 55, a triangle of one to three stars, and 10 7 4 1 from a loop stepping down by three.
 */
#include <stdio.h>

int main(void)
{
    int sum = 0;
    for (int i = 1; i <= 10; i++) {
        sum += i;
    }
    printf("%d\n", sum);
    for (int row = 0; row < 3; row++) {
        for (int col = 0; col <= row; col++)
            putchar('*');
        putchar('\n');
    }
    int k;
    for (k = 10; k > 0; k -= 3) {
        printf("%d ", k);
    }
    putchar('\n');
    return 0;
}
