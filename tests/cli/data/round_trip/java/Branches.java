public class Branches {
    static void classify(int n) {
        if (n < 0) {
            System.out.println("negative");
        } else if (n == 0) {
            System.out.println("zero");
        } else if ((n < 100)) {
            System.out.println("small " + n);
        } else
            System.out.println("large");
    }

    public static void main(String[] args) {
        classify(-4);
        classify(0);
        classify(7);
        classify(1000);
    }
}
