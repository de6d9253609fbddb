export function SectionHeading({ title, count }: { title: string; count: number }) {
  return (
    <h2 className="mb-2 flex items-center justify-between font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground">
      <span>{title}</span>
      <span className="text-foreground">{count}</span>
    </h2>
  );
}
