def digits(n):
    """Prints the digits of n from the last, at least one."""
    while True:
        print(n % 10)
        n //= 10
        if n == 0:
            break


digits(4071)
digits(0)
guess = 1
while True:
    guess *= 3
    if guess > 100:
        break
print(guess)
