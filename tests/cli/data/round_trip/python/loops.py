def countdown(n):
    while n > 0:
        print(n)
        n -= 1
    print("liftoff")


total = 0
for i in range(10):
    if i % 2 == 0:
        continue
    if i > 7:
        break
    total += i
print(total)
countdown(3)
