// A run of small cards, each a title in bold over its text.

export interface TitledCardsProps {
  cards: readonly (readonly [title: string, text: string])[];
  /** Each card's class. */
  cardClassName: string;
}

export function TitledCards({ cards, cardClassName }: TitledCardsProps) {
  return cards.map(([title, text]) => (
    <div key={title} className={cardClassName}>
      <strong>{title}</strong>
      <p>{text}</p>
    </div>
  ));
}
