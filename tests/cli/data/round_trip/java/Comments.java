// A program with comments.
public class Comments {
    /**
     * Doubles a number
     * and prints it.
     */
    static void twice(int x) {
        System.out.println(x * 2); // the result
    }

    // The program.
    public static void main(String[] args) {
        /* every value */
        for (int v = 1; v <= 3; v++) {
            twice(v);
        }
    }
}
