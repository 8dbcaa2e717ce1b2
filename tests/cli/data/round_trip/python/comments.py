# A program with comments, which the structograms do not keep.

# Doubles a number
# and prints it.
def double(x):
    print(x * 2)  # the result


values = [1, 2, 3]  # three of them
# every value
for v in values:
    double(v)
