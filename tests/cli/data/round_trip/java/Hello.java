public class Hello {
    public static void main(String[] args) {
        int a = 6, b = 7;
        System.out.println("hello " + a * b);
    }
}
