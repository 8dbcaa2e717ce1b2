public class DoWhile {
    public static void main(String[] args) {
        int n = 4071;
        do {
            System.out.println(n % 10);
            n /= 10;
        } while (n != 0);
        int tries = 0;
        do {
            tries++;
        } while (!(tries >= 3));
        System.out.println("tries " + tries);
    }
}
