#include <stdio.h>

int line(int width, char mark);
int box(int width, int height);

int main(void)
{
    box(6, 2);
    line(4, '-');
    return 0;
}

int line(int width, char mark)
{
    for (int i = 0; i < width; i++)
        putchar(mark);
    putchar('\n');
    return 0;
}

int box(int width, int height)
{
    line(width, '+');
    for (int r = 0; r < height; r++) {
        /* The two bars take two columns of the width, so 6 leaves 4 between them. */
        printf("|%*s|\n", width - 2, "");
    }
    line(width, '+');
    return 0;
}
