public class Loops {
    public static void main(String[] args) {
        int sum = 0;
        for (int i = 1; i <= 10; i++) {
            if (i % 4 == 0) continue;
            sum += i;
        }
        System.out.println(sum);
        int n = 1;
        while (n < 1000) {
            n *= 3;
            if (n == 81) break;
        }
        System.out.println(n);
    }
}
