def line(width, mark="-"):
    print(mark * width)


def box(width, height):
    line(width, mark="+")
    for _ in range(height):
        print("|" + " " * (width - 2) + "|")
    line(width, mark="+")


def fact(n):
    if n <= 1:
        return 1
    return n * fact(n - 1)


box(6, 2)
line(4)
print(fact(10))
