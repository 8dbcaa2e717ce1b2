/*
 * Passes days 0 to 3 to a switch; day 2 prints Tuesday 4 from a variable in its own block.
 */
#include <stdio.h>

int name_of(int day);

int main(void)
{
    for (int d = 0; d < 4; d++)
        name_of(d);
    return 0;
}

int name_of(int day)
{
    switch (day) {
    case 0:
        puts("Sunday");
        break;
    case 1:
        puts("Monday");
        break;
    case 2: {
        int twice = day * 2;
        printf("Tuesday %d\n", twice);
        break;
    }
    case 3:
        puts("Wednesday");
        /* Leaves the function from inside the switch, so this case needs no break. */
        return 3;
    }
    return 0;
}
