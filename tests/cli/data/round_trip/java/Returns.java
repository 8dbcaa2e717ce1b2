public class Returns {
    static void check(int n) {
        if (n == 0) {
            return;
        }
        System.out.println("checked " + n);
    }

    static void countTo(int limit) {
        int i = 0;
        while (true) {
            i++;
            if (i > limit) {
                break;
            }
            System.out.print(i + " ");
        }
        System.out.println();
    }

    public static void main(String[] args) {
        check(0);
        check(5);
        countTo(4);
    }
}
