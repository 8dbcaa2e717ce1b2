def triangle(n):
    for row in range(1, n + 1):
        line = ""
        for col in range(row):
            line += str((row + col) % 10)
        print(line)


def first_pair(limit):
    found = None
    for a in range(1, limit):
        for b in range(a, limit):
            if a * b == 24 and a + b == 10:
                found = (a, b)
                break
        if found:
            break
    print("pair", found)


triangle(4)
first_pair(20)
