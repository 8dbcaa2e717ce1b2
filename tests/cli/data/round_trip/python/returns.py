def check(n):
    assert n >= 0, "negative"
    if n == 0:
        return
    print("checked", n)


def first_even(numbers):
    for n in numbers:
        if n % 2:
            continue
        return n
    return None


check(0)
check(5)
print(first_even([3, 5, 8, 9]))
print(first_even([1]))
value = first_even([7, 12])
del value
